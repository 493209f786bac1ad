// Internal to the drawing layer: the pinned fonts, the realised part of a
// GuiFont and the text engine of one context. Not for use outside platform/.
#pragma once

#include "GuiStyle.h"

#include <pango/pangocairo.h>

#include <string>
#include <unordered_map>
#include <vector>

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

// How many times the process has asked pango for a font's metrics, and how
// many texts it has measured: once per font description and resolution (and
// text), whatever number of fonts, copies and contexts use them (the tests
// look at them).
long guiFontMetricsQueries();
long guiTextWidthsMeasured();

struct GuiFontRealised {
    PangoFontDescription* description = nullptr;
    GuiFontMetrics metrics[2];  // [0] screen resolution, [1] printer resolution
    int number = -1;            // of the description among the process's, once known
    GuiFontRealised() = default;
    GuiFontRealised(const GuiFontRealised&) = delete;
    GuiFontRealised& operator=(const GuiFontRealised&) = delete;
    ~GuiFontRealised();
};

// One context's pango context, at one resolution, and its texts laid out in
// their fonts: a text drawn again is not shaped again.
class GuiTextEngine {
public:
    explicit GuiTextEngine(bool printer);
    GuiTextEngine(const GuiTextEngine&) = delete;
    GuiTextEngine& operator=(const GuiTextEngine&) = delete;
    ~GuiTextEngine();

    // The layout of a Windows-1252 text in the font.
    PangoLayout* layoutFor(const GuiFont& font, const char* text);
    // Ascent and descent of the font in whole units.
    const GuiFontMetrics& metrics(const GuiFont& font);
    int width(const GuiFont& font, const char* text);

private:
    // The text in the font at this resolution, as the caches know it.
    const std::string& keyOf(const GuiFont& font, const char* text);
    void forgetLayouts();

    int slot_;
    PangoContext* context_ = nullptr;
    PangoAttrList* underline_ = nullptr;
    std::unordered_map<std::string, PangoLayout*> layouts_;
    std::string key_;
    std::string utf8_;
};
