// SPDX-License-Identifier: MIT
#pragma once
// What the main window offers the phone server: its buttons, which alone
// know whether they are on, and what pressing one does.

class QWidget;

namespace vorlik {

class TPhoneTable {
 public:
  virtual ~TPhoneTable() = default;
  // The table's button 1..24 (core/window_ops.h numbers them); a press from
  // a phone is judged by its enabled state and the window it is shown in.
  virtual QWidget* TableButton(int number) const = 0;
  // What a click on that button does, for a seat played from its phone.
  // Show Dice is not clicked: a phone's look is the core's LookAtOwnDice.
  virtual void PressTableButton(int number) = 0;
};

}  // namespace vorlik
