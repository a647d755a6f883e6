-- VIP levels in ascending vip_reach_points (the level walk stops at the first row above the
-- player's points; points are the coins bought). vip_id 0 is "no VIP" and has no row; the
-- panel shows vip_id + 1. c1 is dcnatk_bonus: extra coin percent in Sniper, then Brawl.
INSERT INTO vip_info (vip_id, vip_name, vip_reach_points, vip_unlock_bonus, vip_description, battle_reward, battle_energy, battle_refill_time, daily_bonus, jigsaw_claim_slot, tevern_spin_slot, inapp_pack_chest, inapp_bucks, reduced_time, c1, c2, c3, c4, c5, c6, c7, c8, c9) VALUES
  (1, 'VIP 2', 300, '1,30', '+5% coins in Sniper and Brawl', '1,10', 6, 570, 50, 1, 1, 0, 2, 5, '5,5', '0', '0', '0', '0', '0', '0', '0', '0'),
  (2, 'VIP 3', 1000, '1,100', '+10% coins in Sniper and Brawl', '1,20', 7, 540, 100, 1, 1, 0, 4, 10, '10,10', '0', '0', '0', '0', '0', '0', '0', '0'),
  (3, 'VIP 4', 2500, '1,250', '+15% coins in Sniper and Brawl', '1,30', 8, 510, 150, 1, 2, 0, 6, 15, '15,15', '0', '0', '0', '0', '0', '0', '0', '0'),
  (4, 'VIP 5', 5000, '1,500', '+20% coins in Sniper and Brawl', '1,40', 9, 480, 200, 2, 2, 0, 8, 20, '20,20', '0', '0', '0', '0', '0', '0', '0', '0'),
  (5, 'VIP 6', 10000, '1,1000', '+25% coins in Sniper and Brawl', '1,50', 10, 450, 250, 2, 2, 1, 10, 25, '25,25', '0', '0', '0', '0', '0', '0', '0', '0'),
  (6, 'VIP 7', 20000, '1,2000', '+30% coins in Sniper and Brawl', '1,60', 11, 420, 300, 2, 3, 1, 12, 30, '30,30', '0', '0', '0', '0', '0', '0', '0', '0'),
  (7, 'VIP 8', 40000, '1,4000', '+40% coins in Sniper and Brawl', '1,70', 12, 390, 350, 2, 3, 1, 14, 35, '40,40', '0', '0', '0', '0', '0', '0', '0', '0'),
  (8, 'VIP 9', 75000, '1,7500', '+50% coins in Sniper and Brawl', '1,80', 13, 360, 400, 3, 3, 1, 16, 40, '50,50', '0', '0', '0', '0', '0', '0', '0', '0'),
  (9, 'VIP 10', 125000, '1,12500', '+60% coins in Sniper and Brawl', '1,90', 14, 330, 450, 3, 4, 1, 18, 45, '60,60', '0', '0', '0', '0', '0', '0', '0', '0'),
  (10, 'VIP 11', 200000, '1,20000', '+75% coins in Sniper and Brawl', '1,100', 15, 300, 500, 3, 4, 2, 20, 50, '75,75', '0', '0', '0', '0', '0', '0', '0', '0');
