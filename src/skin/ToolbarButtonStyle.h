#pragma once

class QToolButton;

namespace paginox {

// The flat toolbar buttons on their dark strip: pointed at, a faint light box with a
// lighter edge; pressed, a darker box with the picture and caption one pixel down and
// right. Neither hides the white caption.
void UseToolbarButtonLook(QToolButton& button);

} // namespace paginox
