/*
 * Logs the request and ignores the canvas; callers need no check.
 */
#include "src/shell/ports/PgBoardPort.h"

#include <spdlog/spdlog.h>

void NullPgBoardPort::LoadPgBoard(engine::Transform*) {
  spdlog::info("[home] panel 301: no key-chest board is installed; nothing opens");
}
