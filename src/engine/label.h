// A text label in a TrueType font. The text is rendered once and re-rendered only when the text,
// font, size, colour or alignment change. Lines are split at "\n".
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Texture;
enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  // fontSize in design units (screen pixels). A zero dimensions box sizes the label to its text.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              Size dimensions = {}, TextHAlign h = TextHAlign::Left, TextVAlign v = TextVAlign::Top);
  Label();
  ~Label() override;
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTTF(const std::string& fontFile, float fontSize);
  void setTextColor(Color4B c);
  Color4B getTextColor() const { return textColor_; }
  // A border of `width` pixels in `color` drawn around every letter, under the text, so that a
  // text stays readable over any picture; a width of 0 takes it away.
  void enableOutline(Color4B color, float width);
  Color4B getOutlineColor() const { return outlineColor_; }
  float getOutlineWidth() const { return outlineWidth_; }
  void setAlignment(TextHAlign h, TextVAlign v);
  void setDimensions(Size d);
  // Content size after laying out the current text (renders if needed).
  void draw(Renderer& renderer, const Affine& toWorld) override;
  size_t renderCount() const { return renders_; }
  // Forces layout now, so getContentSize() is up to date (done by every setter).
  void updateContent();

 private:
  std::string text_, font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlign h_ = TextHAlign::Left;
  TextVAlign v_ = TextVAlign::Top;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_{0, 0, 0, 255};
  float outlineWidth_ = 0;
  std::unique_ptr<Texture> texture_, outline_;
  int outlinePx_ = 0;  // the outline's width as rendered
  Vec2 textOrigin_;    // where the rendered text sits inside the content box
  bool stale_ = true;
  void markStale() {
    stale_ = true;
    updateContent();
  }
  void render();
  size_t renders_ = 0;
};

}  // namespace eng
