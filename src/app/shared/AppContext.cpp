#include "app/shared/AppContext.h"

namespace app {

void AppContext::reloadUser() {
  if (auto fresh = profiles.reload()) user = std::move(*fresh);
}

}  // namespace app
