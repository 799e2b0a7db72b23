#include "engine/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/font_cache.h"
#include "engine/font_fallback.h"
#include "engine/line_breaks.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace eng {

namespace {

// Empty lines are kept: "a\n\nb" gives "a", "" and "b". Even an empty text gives one line, which
// renderBlock() relies on when it subtracts 1 from the count.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return lines;
    start = nl + 1;
  }
}

// Empty text and text that cannot be measured both count as 0 wide.
int textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks a line where it may (line_breaks.h) so that it fits `maxWidth` pixels.
void wrapLine(TTF_Font* font, const std::string& line, int maxWidth, std::vector<std::string>* out) {
  for (std::string& l : wrapText(line, maxWidth, [font](const std::string& t) { return textWidth(font, t); }))
    out->push_back(std::move(l));
}

// Centring rounds down to whole pixels: a line of 50 in a box of 101 starts at 25, not 25.5.
float alignOffset(TextHAlign h, float box, float used) {
  switch (h) {
    case TextHAlign::Left: return 0;
    case TextHAlign::Center: return std::floor((box - used) / 2);
    case TextHAlign::Right: return box - used;
  }
  return 0;
}

// y grows upwards in node space, so the top of the box is its largest y.
float alignOffset(TextVAlign v, float box, float used) {
  switch (v) {
    case TextVAlign::Top: return box - used;
    case TextVAlign::Center: return std::floor((box - used) / 2);
    case TextVAlign::Bottom: return 0;
  }
  return 0;
}

// All lines, white on transparent, one under the other, each placed by the alignment. With an
// outline of `pad` pixels set on the font, the lines are the outlines of the plain ones: each is
// placed where its plain line would be less the outline, on a block larger by the outline.
SDL_Surface* renderBlock(TTF_Font* font, const std::vector<std::string>& lines, TextHAlign h, int pad = 0) {
  // A null stands for an empty or failed line, so that the index still gives the line's row.
  std::vector<SDL_Surface*> rendered;
  int blockW = 0;
  for (const auto& line : lines) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
    // An outlined line is `pad` wider on each side; without that, the width matches the plain
    // block's and both align alike.
    if (s) blockW = std::max(blockW, s->w - 2 * pad);
    rendered.push_back(s);
  }
  const int outline = TTF_GetFontOutline(font);
  TTF_SetFontOutline(font, 0);  // the line spacing of the plain text
  int skip = TTF_FontLineSkip(font);
  // The last line takes its full height, not the skip: three lines with a skip of 20 and a height
  // of 24 make 64.
  int blockH = skip * int(lines.size() - 1) + TTF_FontHeight(font);
  TTF_SetFontOutline(font, outline);
  SDL_Surface* block = nullptr;
  if (blockW > 0 && blockH > 0)
    block = SDL_CreateRGBSurfaceWithFormat(0, blockW + 2 * pad, blockH + 2 * pad, 32, SDL_PIXELFORMAT_ABGR8888);
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    if (block) {
      // Copies the pixels with their alpha. Blending onto the transparent block would darken the
      // soft edges of the letters.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      // No `pad` is added: in the larger block a plain line would start `pad` further in, and its
      // outline starts `pad` before that.
      SDL_Rect dst{int(alignOffset(h, float(blockW), float(s->w - 2 * pad))), int(i) * skip, s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &dst);
    }
    SDL_FreeSurface(s);
  }
  return block;
}

}  // namespace

// Only stores the settings; the content size is not known until updateContent() has run.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlign h, TextVAlign v) {
  Label* label = make<Label>();
  label->text_ = text;
  label->font_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->h_ = h;
  label->v_ = v;
  label->markStale();
  return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  markStale();
}

void Label::setTTF(const std::string& fontFile, float fontSize) {
  if (fontFile == font_ && fontSize == fontSize_) return;
  font_ = fontFile;
  fontSize_ = fontSize;
  markStale();
}

// The text is rendered white and tinted when drawn, so a colour change costs no rendering.
void Label::setTextColor(Color4B c) { textColor_ = c; }

void Label::enableOutline(Color4B color, float width) {
  // Stored before the width test, since draw() applies the colour and only a new width needs
  // rendering.
  outlineColor_ = color;
  if (width == outlineWidth_) return;
  outlineWidth_ = width;
  markStale();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
  if (h == h_ && v == v_) return;
  h_ = h;
  v_ = v;
  markStale();
}

void Label::setDimensions(Size d) {
  if (d == dimensions_) return;
  dimensions_ = d;
  markStale();
}

void Label::updateContent() {
  if (!stale_) return;
  // Cleared even if the font turns out to be missing, so a failed render is not repeated at every
  // draw.
  stale_ = false;
  render();
}

void Label::render() {
  ++renders_;
  texture_.reset();
  outline_.reset();
  textOrigin_ = {};
  // A text with letters its font lacks is drawn in a fallback font that has them.
  TTF_Font* font = FontCache::shared().get(fontShowing(font_, text_), std::max(1, int(std::lround(fontSize_))));
  if (!font) {
    setContentSize({});
    return;
  }
  std::vector<std::string> lines;
  for (const auto& line : splitLines(text_)) {
    if (dimensions_.width > 0) wrapLine(font, line, int(dimensions_.width), &lines);
    else lines.push_back(line);
  }
  if (SDL_Surface* block = renderBlock(font, lines, h_)) texture_ = Texture::fromSurface(block, "label:" + text_);
  outlinePx_ = outlineWidth_ > 0 ? std::max(1, int(std::lround(outlineWidth_))) : 0;
  if (outlinePx_ > 0 && texture_) {
    // The font is shared by every label of its size: its outline is set only for this rendering.
    TTF_SetFontOutline(font, outlinePx_);
    if (SDL_Surface* block = renderBlock(font, lines, h_, outlinePx_))
      outline_ = Texture::fromSurface(block, "label outline:" + text_);
    TTF_SetFontOutline(font, 0);
  }
  float textW = texture_ ? float(texture_->pixelsWide()) : 0;
  float textH = texture_ ? float(texture_->pixelsHigh()) : 0;
  float boxW = dimensions_.width > 0 ? dimensions_.width : textW;
  float boxH = dimensions_.height > 0 ? dimensions_.height : textH;
  textOrigin_ = {alignOffset(h_, boxW, textW), alignOffset(v_, boxH, textH)};
  setContentSize({boxW, boxH});
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
  updateContent();
  if (!texture_) return;
  // Multiplies two channels as fractions of 255, rounded: 255 leaves the other unchanged, 128 with
  // 128 gives 64.
  auto mix = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * b + 127) / 255); };
  Color4B tint{mix(textColor_.r, color_.r), mix(textColor_.g, color_.g), mix(textColor_.b, color_.b),
               mix(textColor_.a, getDisplayedOpacity())};
  if (outline_) {
    Color4B border = outlineColor_;
    border.a = mix(outlineColor_.a, getDisplayedOpacity());
    const float pad = float(outlinePx_);
    // Moved back by the padding, so that the larger outline surrounds the text evenly: text at 10
    // with a pad of 2 has its outline at 8.
    Affine around{1, 0, 0, 1, textOrigin_.x - pad, textOrigin_.y - pad};
    renderer.drawTexture(outline_.get(), toWorld * around,
                         {float(outline_->pixelsWide()), float(outline_->pixelsHigh())}, border, BlendMode::Normal);
  }
  Affine place{1, 0, 0, 1, textOrigin_.x, textOrigin_.y};
  renderer.drawTexture(texture_.get(), toWorld * place, {float(texture_->pixelsWide()), float(texture_->pixelsHigh())},
                       tint, BlendMode::Normal);
}

}  // namespace eng
