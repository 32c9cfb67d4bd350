// SPDX-License-Identifier: MIT
#include "phones/log_limit.h"

#include <QLoggingCategory>

namespace vorlik {

namespace {

constexpr char kHttpServerCategory[] = "qt.httpserver";

int refusals = 0;
bool muted = false;
QLoggingCategory::CategoryFilter previous = nullptr;

// Runs for every category whenever the logging rules are applied, so that a
// rule set later cannot turn the warnings back on.
void Filter(QLoggingCategory* category) {
  if (previous) previous(category);
  if (muted && qstrcmp(category->categoryName(), kHttpServerCategory) == 0)
    category->setEnabled(QtWarningMsg, false);
}

}  // namespace

void NoteRefusedUpgrade() {
  if (muted || ++refusals < kRefusalsTold) return;
  muted = true;
  // Applies the filter to every category there is, Qt's HTTP server's among them.
  previous = QLoggingCategory::installFilter(Filter);
}

}  // namespace vorlik
