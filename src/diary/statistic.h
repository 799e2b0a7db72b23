// The emotional diary: the player sets today's mood on a vertical scale from sad (-5) to happy
// (5); the value is kept per calendar day and handed to the room. A history view slides the
// scale to the right edge and draws the last 32 days as a curve over a dated axis.
#pragma once
#include <string>
#include <vector>

#include "app/room_opening.h"
#include "app/scene_layer.h"
#include "diary/mood_history.h"
#include "engine/geometry.h"
#include "engine/translation.h"

namespace eng {
class Label;
class Menu;
class Renderer;
class Scene;
class Sprite;
struct Touch;
struct TouchListener;
}  // namespace eng

class Statistic : public SceneLayer<Statistic> {
 public:
  // Node tags the diary gives its children (the scale's lines and faces use 1 to 14).
  static constexpr int kBackground_Tag = -10;
  static constexpr int kMoodScale_Tag = -9;
  static constexpr int kBackdrop_Tag = -1;
  static constexpr int kTitle_Tag = 1;
  static constexpr int kTopMenu_Tag = 20;
  static constexpr int kZeroLine_Tag = 31;
  static constexpr int kCloseMenu_Tag = 32;
  static constexpr int kHappyFace_Tag = 12;
  static constexpr int kZeroFace_Tag = 13;
  static constexpr int kSadFace_Tag = 14;
  static constexpr int kPointer_Tag = 15;
  static constexpr int kValueLabel_Tag = 1;  // on the pointer
  static constexpr int kHomeButton_Tag = 1;  // in the top menu
  static constexpr int kHistoryButton_Tag = 2;
  static constexpr int kCloseButton_Tag = 1;  // in the close menu

  // The title in each mode.
  static constexpr const char* kMoodTitle = eng::trNoop("How are you feeling now?");  // shown through tr
  static constexpr const char* kHistoryTitle = eng::trNoop("Emotional Diary");

  bool init() override;
  // Registers the swallowing single-touch listener.
  void onEnter() override;
  // Esc on the desktop: as the home button, and nothing while the history view shows.
  void onBackKey() override;
  // Left and Right set a sadder or happier mood, half a point a press, kept for today as a
  // finger's release keeps it; nothing while the history view shows (diary_keys.cpp).
  void onKey(const std::string& name) override;
  bool playsWithKey(const std::string& name) const override;
  // Draws the mood curve while the history view shows.
  void draw(eng::Renderer& renderer, const eng::Affine& toWorld) override;

  // Resets the scene's state: no scroll, history hidden, no drag, room flag cleared.
  void initVariables();
  // Moves the pointer to the touch's height on the scale; with `save`, keeps the value for today.
  void setPointerPosition(eng::Touch* touch, bool save);

  // Builds the hidden history view: backdrop, zero line with its date axis, close button.
  void createStatistic();
  // Builds the day ticks and date labels on the zero line.
  void createStatisticDates();
  // Opens the history view (the scroll position is kept from the last time).
  void showStatistic();
  // Closes the history view and returns to setting the mood.
  void hideStatistic();
  // Fades the day ticks and date labels in.
  void showStatisticDates();
  // Fades the day ticks and date labels out.
  void hideStatisticDates();
  // Rewrites the date labels for the current scroll position.
  void updateStatisticDates();

  // The curve's 32 points, newest day first, in this layer's coordinates.
  std::vector<eng::Vec2> chartPoints();

  // ---- state, for the room hand-over and for checks ----
  float getMoodValue() const { return moodValue; }
  // What the home button tells the room: the mood, when one was set since the diary opened.
  RoomOpening openingForTheRoom() const;
  int getDayOffset() const { return dayOffset; }
  bool getIsShowingStatistic() const { return isShowingStatistic; }
  eng::Vec2 getTouchStartPoint() const { return touchStartPoint; }
  eng::Sprite* getMoodScale() const { return moodScale; }
  eng::Sprite* getMoodPointer() const { return moodPointer; }
  eng::Sprite* getZeroLine() const { return zeroLine; }

 private:
  // ---- set-up pieces ----
  void createBackground();
  void createTitle();
  void createMoodScale();
  void createMoodPointer();
  void createTopMenu();
  void createCloseMenu();

  // ---- touches, routed by mode ----
  bool onTouchBegan(eng::Touch* touch);
  void onTouchMoved(eng::Touch* touch);
  void onTouchEnded(eng::Touch* touch);
  void onTouchCancelled(eng::Touch* touch);
  void scrollHistory(eng::Touch* touch);

  // ---- buttons ----
  void onHomeTapped();
  void onHistoryTapped();
  void onCloseTapped();
  void playClick();

  // ---- history view ----
  // Where tick k (k days before the newest day shown) stands on screen.
  eng::Vec2 tickOnScreen(int k) const;
  // Puts the date label of tick k under it, moved inward or left out where an edge would cut it.
  void placeDate(eng::Label* date, int k);
  // Fades a node in (or out) over the view's fade time, replacing a fade still running.
  void fadeNode(eng::Node* node, bool in);

  // ---- mood scale ----
  void showMoodValue(float value);
  // The diary's names for the keyboard focus: "diary/home", "diary/history", "diary/close".
  void nameButtonsForTheFocus();
  void storeTodaysMood();

  float scaleFactor = 1;  // W / 320

  eng::Menu* topMenu = nullptr;
  eng::Menu* closeMenu = nullptr;
  eng::Label* titleLabel = nullptr;
  eng::Label* valueLabel = nullptr;
  eng::Sprite* zeroFace = nullptr;
  eng::Sprite* moodScale = nullptr;
  eng::Sprite* moodPointer = nullptr;
  eng::Sprite* statisticBackdrop = nullptr;
  eng::Sprite* zeroLine = nullptr;

  float moodValue = 0;
  float keptMoodValue = 0;    // the value last kept for today (or read at opening)
  bool moodSetToday = false;  // a mood was kept since the diary opened
  int dayOffset = 0;
  bool isShowingStatistic = false;
  int statisticDays = 31;
  float visibleDays = 30.0f;
  eng::Vec2 touchStartPoint;
  MoodHistory moodHistory;  // the stored moods the curve shows, read once per newest day
};
