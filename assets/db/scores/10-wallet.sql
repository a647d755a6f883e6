-- The starting wallet, one row per resource id (1 coins, 2 food, 3 bucks, 4 evolution
-- material). The game never inserts or deletes these rows. 1800 coins and 24 bucks as the
-- default user; 500 food covers the food entries of the level-up prices up to the first cap
-- (levels 1-10: 432); 300 evolution material matches the first evolve of the starting
-- creature (a rarity-5 creature into tier 1). bucks_value is hundredths of a buck per unit.
INSERT INTO resources (resid, res_name, display_name, amount, capacity, bucks_value, c1, c2, c3, c4, c5) VALUES
  (1, 'coins', 'Coins', 1800, 999999999, 1, '0', '0', '0', '0', '0'),
  (2, 'food', 'Food', 500, 999999999, 2, '0', '0', '0', '0', '0'),
  (3, 'bucks', 'Bucks', 24, 999999999, 100, '0', '0', '0', '0', '0'),
  (4, 'evolution', 'Evolution Material', 300, 999999999, 5, '0', '0', '0', '0', '0');
