// SPDX-License-Identifier: MIT
#pragma once
// Placing a top-level window in the middle of the screen.

class QWidget;

namespace vorlik {

// Centres a shown top-level window on the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace vorlik
