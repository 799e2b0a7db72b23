// Tibos's speech callout: the bubble with its text and Yes/No/Ok buttons, questions and plain
// messages, long texts shown page by page, what Yes and No do for each question, and the chat.
#pragma once
#include <string>

#include "home/callout_kinds.h"
#include "home/room_panels.h"
#include "home/room_stage.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
struct Touch;
}  // namespace eng
struct ChatReply;
struct RoomMessage;

class RoomCallout {
 public:
  // What the callout asks of the room.
  class Room {
   public:
    virtual void questionAsked() = 0;             // the trays and the top bar make way for a question
    virtual void showTopBar() = 0;                // a plain message has gone, or No closed a question
    virtual void closeBathroomIfShown() = 0;      // the chat leaves the bathroom
    virtual void openPanel(RoomPanel panel) = 0;  // what Yes to a question opens

   protected:
    ~Room() = default;
  };

  explicit RoomCallout(Room& room) : room_(room) {}
  // The bubble, its label and Yes/No/Ok, hidden, at the top of the screen.
  void build(const RoomStage& stage);

  // Shows a text with its buttons (held 15 s with buttons, else 2.5 s).
  void show(const std::string& text, CalloutButtons buttons, float scale);
  void say(const RoomMessage& message);   // the message's text, buttons and scale; `kind` is what it asks
  void showButtons(bool yesNo, bool ok);  // which buttons show
  void hide();                            // fades the bubble out and disables it
  void showLongText();                    // pages A, B and C of GameManager in turn
  void showPageA();                       // a page step of the long text; Ok comes up with the last page
  void showPageB();
  void showPageC();
  void onYes();                                    // what it does depends on `kind`
  void answerChat(const ChatReply& reply);         // a reply to Yes after the chat's opening question
  void onNo();                                     // comfort after the opening question, else closes
  void onOk();                                     // closes the callout
  void onChat();                                   // the top bar's chat button: the opening question
  bool shows() const;                              // the bubble is up (enabled)
  bool takesTouch(const eng::Touch* touch) const;  // the touch lands on the drawn bubble

  // Seen by tests.
  eng::Menu* calloutMenu = nullptr;
  eng::Label* calloutLabel = nullptr;
  eng::Sprite* calloutBubble = nullptr;  // takes the touches on its drawn body and tail
  eng::MenuItemImage* yesButton = nullptr;
  eng::MenuItemImage* noButton = nullptr;
  eng::MenuItemImage* okButton = nullptr;
  CalloutKind kind = CalloutKind::None;  // what the callout on show asks
  bool chatStarted = false;

 private:
  Room& room_;
};
