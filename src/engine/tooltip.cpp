/*
 * Builds a tooltip once and afterwards only draws it: the factory measures the label first, sizes
 * the box from the text, finds the box's place, then makes a rounded picture of that size. The
 * label is a child node, while the picture is drawn by the node's own draw with its displayed
 * opacity.
 */
#include "engine/tooltip.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/notice_layer.h"
#include "engine/renderer.h"
#include "engine/rounded_box.h"
#include "engine/texture.h"

namespace eng {

namespace {

// The text's size: a 26th of the frame's shorter side, never under 9 pixels.
float tooltipFontSize(Size frame) { return std::max(9.0f, std::round(std::min(frame.width, frame.height) / 26)); }

}  // namespace

Rect tooltipPlace(Size box, Rect button, Size frame, float gap) {
  float x = button.midX() - box.width / 2;
  float y = button.minY() - gap - box.height;
  if (y < 0) y = button.maxY() + gap;
  // The inner max keeps the upper bound from going under 0, which std::clamp does not allow, so a
  // box wider than the frame starts at 0. A 60 wide box centred on 310 in a 320 wide frame has x
  // 280 here and is moved to 260.
  x = std::clamp(x, 0.0f, std::max(0.0f, frame.width - box.width));
  y = std::clamp(y, 0.0f, std::max(0.0f, frame.height - box.height));
  return {std::round(x), std::round(y), box.width, box.height};
}

Tooltip* Tooltip::create(const std::string& name, Rect button, Size frame) {
  Tooltip* tip = make<Tooltip>();
  if (!tip->init()) return nullptr;
  const NoticeStyle& style = notices().style();
  const float size = tooltipFontSize(frame);
  tip->label_ = Label::createWithTTF(name, style.font, size);
  tip->label_->setTextColor(style.text);
  tip->label_->setAnchorPoint({0, 0});
  const Size text = tip->label_->getContentSize();
  // Padding follows the font size: at size 20 it is 12 and 6 a side, so a text 61.3 wide gets a
  // box 86 wide.
  const float padX = std::round(0.6f * size), padY = std::round(0.3f * size);
  const Size box(std::ceil(text.width + 2 * padX), std::ceil(text.height + 2 * padY));
  const Rect place = tooltipPlace(box, button, frame, std::round(0.3f * size));
  tip->setAnchorPoint({0, 0});
  tip->setContentSize(box);
  tip->setPosition(place.origin);
  tip->label_->setPosition(padX, padY);
  tip->addChild(tip->label_);
  tip->box_ = roundedBoxPicture(int(box.width), int(box.height), std::min(box.height / 2, 0.6f * size),
                                std::max(1.0f, std::round(size / 12)), style.box, style.border);
  return tip;
}

const std::string& Tooltip::text() const { return label_->getString(); }

void Tooltip::draw(Renderer& renderer, const Affine& toWorld) {
  if (box_)
    renderer.drawTexture(box_.get(), toWorld, getContentSize(), {255, 255, 255, getDisplayedOpacity()},
                         BlendMode::Normal);
}

}  // namespace eng
