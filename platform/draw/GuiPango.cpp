#include "GuiPango.h"

#include "GuiText.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf",
    // For glyphs the Liberation files lack.
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf",
};

PangoFontMap* makeFontMap()
{
    // A configuration of our own: no system or user configuration file is
    // read, so no rule, no other directory and no user setting applies.
    FcConfig* config = FcConfigCreate();
    FcConfigSetRescanInterval(config, 0);
    int added = 0;
    for (const char* file : kFontFiles) {
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
            ++added;
        } else {
            std::fprintf(stderr, "Velomar: font file missing: %s\n", file);
        }
    }
    if (added == 0) {
        std::fprintf(stderr,
                     "Velomar: none of the fonts is installed (fonts-liberation2, "
                     "fonts-dejavu-core); texts cannot be drawn\n");
    }
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    return map;
}

int wholeUnits(int pangoUnits)
{
    return PANGO_PIXELS(pangoUnits);
}

// What a font measures depends only on its pango description and on the
// resolution of the context: every context of one resolution is made alike
// (the one font map, the language, the font options, no cairo transform), so
// ascent, descent and the width of a text are the same on all of them. The
// process keeps them, so that no other font object, copy or context asks
// pango again. Each distinct description gets a number, kept in the fonts
// that realise it.
struct DescriptionHash {
    std::size_t operator()(const PangoFontDescription* d) const { return pango_font_description_hash(d); }
};

struct DescriptionEqual {
    bool operator()(const PangoFontDescription* a, const PangoFontDescription* b) const
    {
        return pango_font_description_equal(a, b);
    }
};

struct FontMeasures {
    // Copies of the descriptions, kept for the process, and their numbers.
    std::unordered_map<PangoFontDescription*, int, DescriptionHash, DescriptionEqual> numbers;
    // By number and resolution: [2 number + slot].
    std::vector<GuiFontMetrics> metrics;
    // By resolution, number, underline and the text: its width in whole units.
    std::unordered_map<std::string, int> widths;
    long metricsQueries = 0;
    long widthsMeasured = 0;
};

// Texts of the measured widths kept at most, and laid-out texts kept by one
// context; past it they are forgotten and made again (numbers that keep
// changing must not pile up).
constexpr std::size_t kMaxKeptWidths = 20000;
constexpr std::size_t kMaxKeptLayouts = 2000;

FontMeasures& measures()
{
    static FontMeasures* kept = new FontMeasures;  // lives to the end, like the font map
    return *kept;
}

int descriptionNumber(GuiFontRealised& r)
{
    if (r.number >= 0) return r.number;
    FontMeasures& m = measures();
    const auto found = m.numbers.find(r.description);
    if (found != m.numbers.end()) {
        r.number = found->second;
    } else {
        r.number = static_cast<int>(m.numbers.size());
        m.numbers.emplace(pango_font_description_copy(r.description), r.number);
        m.metrics.resize(2 * m.numbers.size());
    }
    return r.number;
}

}  // namespace

long guiFontMetricsQueries()
{
    return measures().metricsQueries;
}

long guiTextWidthsMeasured()
{
    return measures().widthsMeasured;
}

PangoFontMap* guiFontMap()
{
    static PangoFontMap* map = makeFontMap();
    return map;
}

GuiFontRealised::~GuiFontRealised()
{
    if (description) pango_font_description_free(description);
}

GuiTextEngine::GuiTextEngine(bool printer) : slot_(printer ? 1 : 0)
{
    context_ = pango_font_map_create_context(guiFontMap());
    pango_context_set_language(context_, pango_language_from_string("en"));
    pango_context_set_round_glyph_positions(context_, FALSE);
    pango_cairo_context_set_resolution(
        context_, printer ? GUI_PRINTER_UNITS_PER_INCH : GUI_SCREEN_UNITS_PER_INCH);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);

    underline_ = pango_attr_list_new();
    pango_attr_list_insert(underline_, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

GuiTextEngine::~GuiTextEngine()
{
    forgetLayouts();
    pango_attr_list_unref(underline_);
    g_object_unref(context_);
}

void GuiTextEngine::forgetLayouts()
{
    for (auto& kept : layouts_) g_object_unref(kept.second);
    layouts_.clear();
}

const std::string& GuiTextEngine::keyOf(const GuiFont& font, const char* text)
{
    const int number = descriptionNumber(font.realise());
    key_.assign(1, static_cast<char>(slot_ * 2 + (font.getUnderline() ? 1 : 0)));
    key_.append(reinterpret_cast<const char*>(&number), sizeof number);
    key_.append(text);
    return key_;
}

PangoLayout* GuiTextEngine::layoutFor(const GuiFont& font, const char* text)
{
    const std::string& key = keyOf(font, text);
    const auto found = layouts_.find(key);
    if (found != layouts_.end()) return found->second;
    if (layouts_.size() >= kMaxKeptLayouts) forgetLayouts();
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_font_description(layout, font.realise().description);
    if (font.getUnderline()) pango_layout_set_attributes(layout, underline_);
    utf8_.clear();
    cp1252AppendUtf8(utf8_, text);
    pango_layout_set_text(layout, utf8_.data(), static_cast<int>(utf8_.size()));
    layouts_.emplace(key, layout);
    return layout;
}

const GuiFontMetrics& GuiTextEngine::metrics(const GuiFont& font)
{
    GuiFontRealised& r = font.realise();
    GuiFontMetrics& m = r.metrics[slot_];
    if (m.known) return m;
    const int number = descriptionNumber(r);
    FontMeasures& kept = measures();
    GuiFontMetrics& shared = kept.metrics[2 * number + slot_];
    if (!shared.known) {
        ++kept.metricsQueries;
        PangoFontMetrics* pm =
            pango_context_get_metrics(context_, r.description, pango_language_from_string("en"));
        shared.ascent = wholeUnits(pango_font_metrics_get_ascent(pm));
        shared.descent = wholeUnits(pango_font_metrics_get_descent(pm));
        shared.known = true;
        pango_font_metrics_unref(pm);
    }
    m = shared;
    return m;
}

int GuiTextEngine::width(const GuiFont& font, const char* text)
{
    if (!text || !*text) return 0;
    FontMeasures& kept = measures();
    const auto found = kept.widths.find(keyOf(font, text));
    if (found != kept.widths.end()) return found->second;
    ++kept.widthsMeasured;
    PangoRectangle logical;
    pango_layout_get_extents(layoutFor(font, text), nullptr, &logical);
    const int w = wholeUnits(logical.width);
    if (kept.widths.size() >= kMaxKeptWidths) kept.widths.clear();
    kept.widths.emplace(key_, w);
    return w;
}
