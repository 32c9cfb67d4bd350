// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace vorlik {

// Centres a shown top-level window on the primary screen.
void CentreOnScreen(QWidget& window);

}  // namespace vorlik
