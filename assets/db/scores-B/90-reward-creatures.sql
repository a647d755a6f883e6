-- Variant B: the game opens this file for A/B buckets 2 and 4. In that bucket the Brawl
-- creature-unlock reward (the list 2375, 2317, 2864) is switched on: the player earns these three
-- creatures through rounds and ads, and the older upgrade screen keeps them out of its not-owned
-- list. Their catalogue rows therefore stay (lookups, the Sniper targets, packs and quests need
-- them) but the market offers them for coins only at the top of its band, level 40.
-- Every other row is the same as in variant A.
UPDATE product_info
SET level = 40,
    description = product_name || ': reward creature of the Brawl unlock panel.'
WHERE productid IN (2375, 2317, 2864);
