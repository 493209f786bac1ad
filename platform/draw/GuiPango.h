// Internal to the drawing layer: the pinned fonts, the realised part of a
// GuiFont and the text engine of one context. Not for use outside platform/.
#pragma once

#include "GuiStyle.h"

#include <pango/pangocairo.h>

#include <string>

// Units per inch of the two kinds of context: pixels on memory and screen
// contexts, thirds of a millimetre on the printer.
constexpr double GUI_SCREEN_UNITS_PER_INCH = 96.0;
constexpr double GUI_PRINTER_UNITS_PER_INCH = 76.2;

// The process-wide font map over a private fontconfig configuration that
// holds only the shipped Liberation and DejaVu files, so that installed fonts
// and user settings change no layout. Made on first use, kept to the end.
PangoFontMap* guiFontMap();

struct GuiFontMetrics {
    bool known = false;
    int ascent = 0;
    int descent = 0;
};

// How many times the process has asked pango for a font's metrics: once per
// font description and resolution, whatever number of fonts, copies and
// contexts use it (the tests look at it).
long guiFontMetricsQueries();

struct GuiFontRealised {
    PangoFontDescription* description = nullptr;
    GuiFontMetrics metrics[2];  // [0] screen resolution, [1] printer resolution
    GuiFontRealised() = default;
    GuiFontRealised(const GuiFontRealised&) = delete;
    GuiFontRealised& operator=(const GuiFontRealised&) = delete;
    ~GuiFontRealised();
};

// One context's pango context and layout, at one resolution.
class GuiTextEngine {
public:
    explicit GuiTextEngine(bool printer);
    GuiTextEngine(const GuiTextEngine&) = delete;
    GuiTextEngine& operator=(const GuiTextEngine&) = delete;
    ~GuiTextEngine();

    // Prepares the layout for a Windows-1252 text in the font; answers it.
    PangoLayout* layoutFor(const GuiFont& font, const char* text);
    // Ascent and descent of the font in whole units.
    const GuiFontMetrics& metrics(const GuiFont& font);
    int width(const GuiFont& font, const char* text);

private:
    int slot_;
    PangoContext* context_ = nullptr;
    PangoLayout* layout_ = nullptr;
    PangoAttrList* underline_ = nullptr;
    bool layoutUnderlined_ = false;
    std::string utf8_;
    std::string layoutText_;
    bool layoutHasText_ = false;
};
