#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `questionbank/questionBank`: the four subjects of the question bank.
MenuScene questionBankMenu();

}  // namespace app
