"""The seven fonts the game names, each a freely licensed font from Debian's font packages
(see FONTS.md for the choice of each and its licence)."""
import os

SOURCES = {
    "fonts/Handlee-Regular.ttf": ("fonts-comic-neue", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"),
    "fonts/El_Abogado_Loco.ttf": ("fonts-leckerli-one", "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"),
    "fonts/Dr Eve L.ttf": ("fonts-kaushanscript", "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf"),
    "fonts/FortuneCookieNF.ttf": ("fonts-cabinsketch", "/usr/share/fonts/truetype/cabinsketch/CabinSketch-Bold.ttf"),
    "fonts/Excalibur Logotype Normal.ttf": ("fonts-eurofurence", "/usr/share/fonts/truetype/eurofurence/eurof75.ttf"),
    "fonts/Excel.ttf": ("fonts-league-spartan", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"),
    "fonts/Arabolical.ttf": ("fonts-lobster", "/usr/share/fonts/opentype/lobster/lobster.otf"),
}


def source_file(path):
    package, src = SOURCES[path]
    if not os.path.exists(src):
        raise FileNotFoundError("%s is missing: install the Debian package %s (scripts/setup.sh)" % (src, package))
    return src
