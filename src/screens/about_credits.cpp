#include "screens/about_credits.h"

#include "engine/translation.h"

std::string versionLine() { return std::string("florbin ") + FLORBIN_VERSION; }

// From the package's copyright file: its "Files: *" stanza, then each font's stanza with its
// copyright lines (addresses left out) and its licence. The sentences are marked for translation
// (the page shows them translated); the names of people, fonts and licences stay as they are.
const std::vector<CreditLine>& creditLines() {
  static const std::vector<CreditLine> lines = {
      {versionLine(), true},
      {eng::trNoop("Program, art, sounds and texts by the Florbin developers.")},
      {eng::trNoop("Copyright 2026 The Florbin developers. All rights reserved.")},
      // TRANSLATORS: the licence's name stays as it is.
      {eng::trNoop("Fonts: SIL Open Font License 1.1"), true},
      {"Comic Neue Bold: 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech"},
      {"Leckerli One: 2011 Gesine Todt"},
      {"Kaushan Script: 2011 Pablo Impallari, 2011 Igino Marini"},
      {"Cabin Sketch Bold: 2011 Pablo Impallari, 2011 Igino Marini"},
      {"Eurofurence Bold: 2000 tobias b k\xC3\xB6hler"},
      {"League Spartan Bold: 2011-2020 Micah Rich, 2011-2018 Caroline Hadilaksono, 2011-2020 Tyler Finck"},
      {"Lobster: 2011 Pablo Impallari, 2011 Igino Marini"},
      // TRANSLATORS: the path stays as it is.
      {eng::trNoop("The licences in full: share/doc/florbin/copyright, installed with the game.")},
  };
  return lines;
}
