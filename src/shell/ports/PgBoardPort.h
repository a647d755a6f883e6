#pragma once

namespace engine {
class Transform;
}

// The key-chest board loader of the shop (PgBoardLoader): panel 301 is built by it under the main
// canvas. The null loader has no board and opens nothing.
class PgBoardPort {
 public:
  virtual ~PgBoardPort() = default;
  virtual void LoadPgBoard(engine::Transform* canvas) = 0;
};

class NullPgBoardPort final : public PgBoardPort {
 public:
  void LoadPgBoard(engine::Transform* canvas) override;
};
