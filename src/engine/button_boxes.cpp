/*
 * Walks a node tree from the root down, multiplying transforms on the way, and gathers each shown
 * menu button's box in world coordinates.
 */
#include "engine/button_boxes.h"

#include "engine/menu.h"
#include "engine/node.h"

namespace eng {

namespace {

void collect(const Node& node, const Affine& parentToWorld, std::vector<Rect>* out) {
  // Returning here skips the children too, so a hidden or fully faded parent hides its buttons.
  if (!node.isVisible() || node.getOpacity() == 0) return;
  const Affine toWorld = parentToWorld * node.nodeToParentTransform();
  if (dynamic_cast<const MenuItemImage*>(&node)) {
    const Size size = node.getContentSize();
    out->push_back(toWorld.applyRect({0, 0, size.width, size.height}));
  }
  for (const NodePtr& child : node.getChildren()) collect(*child, toWorld, out);
}

}  // namespace

std::vector<Rect> buttonBoxes(const Node* root) {
  std::vector<Rect> boxes;
  if (root) collect(*root, Affine{}, &boxes);
  return boxes;
}

}  // namespace eng
