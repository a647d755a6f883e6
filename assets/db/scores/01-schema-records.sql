-- The records the game keeps in the player file beside the tables above. A player file from an
-- older version that lacks one of them gets it from this definition when it is opened (the player
-- file's upgrade), since the file itself is never replaced.

-- The running total of VIP points, one row (id 1), saved with each purchase record. No row before
-- the first purchase: its first addition starts from the "VIPPoint" preference.
CREATE TABLE vip_points (
  id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id = 1),
  total INTEGER NOT NULL
);

-- Every purchase the store delivered, once per transaction id: pending (state 0) until its grant
-- is saved (1) or it is dropped (2).
CREATE TABLE iap_purchases (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  transaction_id TEXT NOT NULL UNIQUE,
  product_id TEXT NOT NULL,
  inapp_key TEXT NOT NULL DEFAULT '',
  resources TEXT NOT NULL DEFAULT '',
  creature INTEGER NOT NULL DEFAULT -1,
  noads INTEGER NOT NULL DEFAULT 0,
  restored INTEGER NOT NULL DEFAULT 0,
  state INTEGER NOT NULL DEFAULT 0,
  received_at INTEGER NOT NULL DEFAULT 0,
  settled_at INTEGER NOT NULL DEFAULT 0
);
