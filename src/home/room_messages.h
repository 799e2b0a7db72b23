// What the room says in its callout outside the chat: each text with its buttons (1 Yes and No,
// 3 none) and the scale its letters are shown at.
#pragma once

struct RoomMessage {
  const char* text;
  int buttons;
  float scale;
};

namespace roomMessages {
inline constexpr RoomMessage kGreeting{"Hello! \nNice to meet you! :)", 3, 1.0f};
inline constexpr RoomMessage kWorried{"Why are you feeling so bad?! \nYou should see Quillby \n to get the answer!", 3,
                                      1.0f};
inline constexpr RoomMessage kDirty{"I'm dirty! \nHelp me take a shower?!", 1, 1.25f};
inline constexpr RoomMessage kThirsty{"I'm thirsty...\nAre there any drinks?!", 1, 1.15f};
inline constexpr RoomMessage kHungry{"Haiizzz...! \nI'm hungry! \nAre there any foods?!", 1, 1.25f};
inline constexpr RoomMessage kComfortable{"Very comfortable!\nThank you very much!", 3, 1.25f};
inline constexpr RoomMessage kDeliciousThanks{"Very delicious! \nThanks!", 3, 1.75f};
inline constexpr RoomMessage kGoodDrinks{"Good drinks! \nThank you :)", 3, 1.25f};

inline constexpr RoomMessage kAll[] = {kGreeting, kWorried,     kDirty,           kThirsty,
                                       kHungry,   kComfortable, kDeliciousThanks, kGoodDrinks};
}  // namespace roomMessages
