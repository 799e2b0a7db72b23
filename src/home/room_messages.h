// What the room says in its callout: each text with the buttons it shows, the scale its letters
// are shown at and the question it asks (what Yes then does). The chat's replies to Yes after its
// opening question draw their texts from the chat catalogue.
#pragma once
#include <string>

#include "app/game_manager.h"
#include "engine/translation.h"
#include "home/callout_kinds.h"

struct RoomMessage {
  const char* text;  // as written: shown through the catalogue
  CalloutButtons buttons;
  float scale;
  CalloutKind asks;
};

namespace roomMessages {
inline constexpr RoomMessage kGreeting{eng::trNoop("Hello! \nNice to meet you! :)"), CalloutButtons::None, 1.0f,
                                       CalloutKind::None};
inline constexpr RoomMessage kWorried{
    eng::trNoop("Why are you feeling so bad?! \nYou should see Quillby \n to get the answer!"), CalloutButtons::None,
    1.0f, CalloutKind::None};
inline constexpr RoomMessage kDirty{eng::trNoop("I'm dirty! \nHelp me take a shower?!"), CalloutButtons::YesNo, 1.25f,
                                    CalloutKind::Shower};
inline constexpr RoomMessage kThirsty{eng::trNoop("I'm thirsty...\nAre there any drinks?!"), CalloutButtons::YesNo,
                                      1.15f, CalloutKind::Drink};
inline constexpr RoomMessage kHungry{eng::trNoop("Haiizzz...! \nI'm hungry! \nAre there any foods?!"),
                                     CalloutButtons::YesNo, 1.25f, CalloutKind::Hungry};
inline constexpr RoomMessage kComfortable{eng::trNoop("Very comfortable!\nThank you very much!"), CalloutButtons::None,
                                          1.25f, CalloutKind::None};
inline constexpr RoomMessage kDeliciousThanks{eng::trNoop("Very delicious! \nThanks!"), CalloutButtons::None, 1.75f,
                                              CalloutKind::None};
inline constexpr RoomMessage kGoodDrinks{eng::trNoop("Good drinks! \nThank you :)"), CalloutButtons::None, 1.25f,
                                         CalloutKind::None};

inline constexpr RoomMessage kAll[] = {kGreeting, kWorried,     kDirty,           kThirsty,
                                       kHungry,   kComfortable, kDeliciousThanks, kGoodDrinks};
}  // namespace roomMessages

// A reply of the chat to Yes after its opening question: its text is drawn from the catalogue.
struct ChatReply {
  std::string (*text)();
  CalloutButtons buttons;
  CalloutKind asks;
};

namespace roomMessages {
// The chat's four replies, in the order a draw of four picks them: a plain glad answer, or one
// that asks to play, offers a drink or offers some sayings.
inline constexpr ChatReply kChatReplies[] = {
    {&GameManager::getMsgWhenSayYes, CalloutButtons::None, CalloutKind::None},
    {&GameManager::getMsgWhenSayYesAndAskPlayGame, CalloutButtons::YesNo, CalloutKind::PlayGame},
    {&GameManager::getMsgWhenSayYesAndAskDrinks, CalloutButtons::YesNo, CalloutKind::Drink},
    {&GameManager::getMsgWhenSayYesAndAskBeautifulWords, CalloutButtons::YesNo, CalloutKind::BeautifulWords},
};
}  // namespace roomMessages
