#pragma once

#include <gtest/gtest.h>

#include "platform/backend/headless/Topmost.h"
#include "support/AppHarness.h"

namespace note_reads {

// Nothing is drawn over the note, clips it away or would take a touch there: at its centre,
// its ends and just inside its top and bottom edges.
inline void expectReadsWhole(testing_support::AppHarness& app, const platform::TextObject& note) {
  const platform::Rect box = note.stageBounds();
  for (const double y : {box.y + 1, box.y + box.height / 2, box.bottom() - 1}) {
    for (const double x : {box.x + 1, box.x + box.width / 2, box.right() - 1}) {
      SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ")");
      const platform::DisplayObject* top =
          platform::headless::topmostAt(app.runtime().stage(), {x, y});
      EXPECT_EQ(top, &note) << "covered by "
                            << (top ? platform::headless::describe(*top) : "nothing drawn");
    }
  }
}

}  // namespace note_reads
