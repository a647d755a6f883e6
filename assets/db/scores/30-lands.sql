-- Land definitions (habitats), in the player file where the game reads them. Each land has
-- one price only: coins (buy_coins) or bucks (buy_bucks), never both, since the shop shows
-- bucks when buy_bucks > 0 but charges coins when buy_coins > 0. Element -1 marks the one
-- land without element (not offered by the shop; the Sniper map list shows every land_name).
-- c1 is capacity (= product_limit), c2 product_land_update.
INSERT INTO products_land (products_landid, elementid, land_name, build_time, level_id, buy_coins, buy_bucks, sell_coins, sell_bucks, tilex, tiley, product_limit, experience, c1, c2, c3, c4, c5, c6, c7, c8, c9) VALUES
  (1, -1, 'Open Ocean', 600, 1, 0, 0, 0, 0, 4, 4, 0, 10, 0, 0, '0', '0', '0', '0', '0', '0', '0'),
  (2, 1, 'Blue Lagoon', 600, 1, 800, 0, 400, 0, 4, 4, 3, 10, 3, 0, '0', '0', '0', '0', '0', '0', '0'),
  (3, 3, 'Seagrass Meadow', 1200, 2, 1500, 0, 750, 0, 4, 4, 3, 20, 3, 0, '0', '0', '0', '0', '0', '0', '0'),
  (4, 5, 'Sandy Shelf', 1800, 3, 2500, 0, 1250, 0, 4, 4, 4, 30, 4, 0, '0', '0', '0', '0', '0', '0', '0'),
  (5, 2, 'Volcanic Vent', 3000, 5, 4000, 0, 2000, 0, 4, 4, 4, 50, 4, 0, '0', '0', '0', '0', '0', '0', '0'),
  (6, 4, 'Open Reef', 4200, 7, 6000, 0, 3000, 0, 4, 4, 5, 70, 5, 0, '0', '0', '0', '0', '0', '0', '0'),
  (7, 6, 'Storm Shallows', 5400, 9, 9000, 0, 4500, 0, 4, 4, 5, 90, 5, 0, '0', '0', '0', '0', '0', '0', '0'),
  (8, 7, 'Glowing Grotto', 6600, 11, 0, 40, 0, 20, 4, 4, 6, 110, 6, 0, '0', '0', '0', '0', '0', '0', '0'),
  (9, 8, 'Moonlit Bay', 7800, 13, 0, 60, 0, 30, 4, 4, 6, 130, 6, 0, '0', '0', '0', '0', '0', '0', '0'),
  (10, 9, 'Sunlit Atoll', 9000, 15, 0, 80, 0, 40, 4, 4, 7, 150, 7, 0, '0', '0', '0', '0', '0', '0', '0'),
  (11, 10, 'Battle Trench', 10800, 18, 0, 110, 0, 55, 4, 4, 7, 180, 7, 0, '0', '0', '0', '0', '0', '0', '0'),
  (12, 11, 'Royal Reef', 12600, 21, 0, 150, 0, 75, 4, 4, 8, 210, 8, 0, '0', '0', '0', '0', '0', '0', '0'),
  (13, 12, 'Ancient Abyss', 15000, 25, 0, 200, 0, 100, 4, 4, 8, 250, 8, 0, '0', '0', '0', '0', '0', '0', '0');
