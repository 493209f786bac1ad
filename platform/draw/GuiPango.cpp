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

// What a font's ascent and descent depend on: its pango description and the
// resolution of the context. Every context of one resolution is made alike
// (the one font map, the language, the font options), so the metrics are the
// same on all of them and one query serves the whole process, however many
// font objects and copies ask.
struct MetricsKey {
    PangoFontDescription* description;  // a copy of its own, kept for the process
    int slot;
};

struct MetricsKeyHash {
    std::size_t operator()(const MetricsKey& k) const
    {
        return pango_font_description_hash(k.description) * 2u + static_cast<unsigned>(k.slot);
    }
};

struct MetricsKeyEqual {
    bool operator()(const MetricsKey& a, const MetricsKey& b) const
    {
        return a.slot == b.slot && pango_font_description_equal(a.description, b.description);
    }
};

using MetricsCache = std::unordered_map<MetricsKey, GuiFontMetrics, MetricsKeyHash, MetricsKeyEqual>;

long g_metricsQueries = 0;

MetricsCache& metricsCache()
{
    static MetricsCache* cache = new MetricsCache;  // lives to the end, like the font map
    return *cache;
}

}  // namespace

long guiFontMetricsQueries()
{
    return g_metricsQueries;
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

    layout_ = pango_layout_new(context_);
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
    underline_ = pango_attr_list_new();
    pango_attr_list_insert(underline_, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

GuiTextEngine::~GuiTextEngine()
{
    pango_attr_list_unref(underline_);
    g_object_unref(layout_);
    g_object_unref(context_);
}

PangoLayout* GuiTextEngine::layoutFor(const GuiFont& font, const char* text)
{
    pango_layout_set_font_description(layout_, font.realise().description);
    if (font.getUnderline() != layoutUnderlined_) {
        layoutUnderlined_ = font.getUnderline();
        pango_layout_set_attributes(layout_, layoutUnderlined_ ? underline_ : nullptr);
    }
    utf8_.clear();
    cp1252AppendUtf8(utf8_, text);
    if (!layoutHasText_ || utf8_ != layoutText_) {
        pango_layout_set_text(layout_, utf8_.data(), static_cast<int>(utf8_.size()));
        layoutText_ = utf8_;
        layoutHasText_ = true;
    }
    return layout_;
}

const GuiFontMetrics& GuiTextEngine::metrics(const GuiFont& font)
{
    GuiFontRealised& r = font.realise();
    GuiFontMetrics& m = r.metrics[slot_];
    if (m.known) return m;
    MetricsCache& cache = metricsCache();
    const auto found = cache.find(MetricsKey{r.description, slot_});
    if (found != cache.end()) {
        m = found->second;
        return m;
    }
    ++g_metricsQueries;
    PangoFontMetrics* pm =
        pango_context_get_metrics(context_, r.description, pango_language_from_string("en"));
    m.ascent = wholeUnits(pango_font_metrics_get_ascent(pm));
    m.descent = wholeUnits(pango_font_metrics_get_descent(pm));
    m.known = true;
    pango_font_metrics_unref(pm);
    cache.emplace(MetricsKey{pango_font_description_copy(r.description), slot_}, m);
    return m;
}

int GuiTextEngine::width(const GuiFont& font, const char* text)
{
    if (!text || !*text) return 0;
    PangoRectangle logical;
    pango_layout_get_extents(layoutFor(font, text), nullptr, &logical);
    return wholeUnits(logical.width);
}
