// What the room's callout asks, and which buttons it shows: the callout remembers the question
// on show so that Yes and No know what to do.
#pragma once

enum class CalloutKind {
  None,            // a plain message, or nothing
  PlayGame,        // Yes opens the game chooser
  Hungry,          // Yes brings the food tray
  Drink,           // Yes brings the drink tray
  Shower,          // Yes opens the bathroom
  BeautifulWords,  // Yes shows a long text of sayings
  ChatOpening,     // the chat's first question: Yes draws a reply, No comforts
};

// A question (Yes and No, or Ok) waits 15 s for an answer; a plain message stays 2.5 s.
enum class CalloutButtons { YesNo = 1, Ok = 2, None = 3 };
