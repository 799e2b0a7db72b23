// Texts that sit over busy or light pictures (points that pop up over the room or the board,
// captions over a faded background) get one thin dark outline, the same in every scene, so that
// they read on whatever is behind them. Colours, fonts and sizes stay the scenes' own.
#pragma once

namespace eng {
class Label;
}

// Outlines the label in dark chocolate, 1.25 times the scene's scale factor wide.
void outlineText(eng::Label* label, float scaleFactor);
