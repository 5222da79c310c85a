/*
 * Changes the live profile without leaving it half done: a failed reload keeps the whole of
 * `user`.
 */
#include "app/shared/AppContext.h"

namespace app {

bool AppContext::setPoints(double total) {
  if (user.setPoints(total)) return true;
  runtime.console().diagnostic(
      "refused a change of the points to a total that is not a number; "
      "they stay " +
      formatPoints(user.points()));
  return false;
}

void AppContext::reloadUser() {
  if (auto fresh = profiles.reload()) user = std::move(*fresh);
}

}  // namespace app
