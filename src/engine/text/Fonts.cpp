/*
 * Builds the one Pango context that texts are shaped with, on a Fontconfig setup of a fixed list
 * of files. The setup must be made current before the font map is used, since the map looks fonts
 * up in the current one.
 */
#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <spdlog/spdlog.h>

#include <filesystem>

namespace Engine::Fonts {
namespace {

constexpr const char* folder = "/usr/share/fonts/truetype/noto";
constexpr const char* files[] = {"NotoSans-Bold.ttf",        "NotoSans-Regular.ttf",
                                 "NotoSansArabic-Bold.ttf",  "NotoSansArabic-Regular.ttf",
                                 "NotoSansSymbols-Bold.ttf", "NotoSansSymbols2-Regular.ttf"};

/// Only our own fonts: the desktop's thousands are slow to sort, and would make texts differ between machines.
FcConfig* OwnFonts() {
    FcConfig* config = FcConfigCreate();
    for (const char* file : files) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        // It is all or nothing: one file that cannot be added discards the whole setup for the
        // desktop's.
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            spdlog::warn("The font {} is missing; using the desktop's fonts", path.string());
            FcConfigDestroy(config);
            return FcInitLoadConfigAndFonts();
        }
    }
    return config;
}

PangoContext* MakeContext() {
    FcConfig* config = OwnFonts();
    FcConfigSetCurrent(config);
    // Making it current took a reference of its own, so ours can go. The context likewise keeps
    // the font map alive after the unref below.
    FcConfigDestroy(config);
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    PangoContext* context = pango_font_map_create_context(map);
    g_object_unref(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Hinting and rounding would fit glyphs and advances to whole pixels, and a layout would then
    // change its proportions with scale.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

// Made on the first call and kept until the program ends. Callers share it and must not unref it.
PangoContext* Context() {
    static PangoContext* const context = MakeContext();
    return context;
}

} // namespace Engine::Fonts
