-- Farm definitions (all farm_type 0, the type the farm shop lists), ascending in level and
-- price. buy_price is one coin pair; collect_amount is a food pair; farm_factor is
-- time_food_price_experience in percent.
INSERT INTO farm_info (farm_id, farm_name, farm_type, level_id, tilex, tiley, buy_price, buy_time, collect_amount, experience, sell_price, farm_factor, update_info, c1, c2, c3, c4, c5, c6, c7, c8, c9) VALUES
  (1, 'Kelp Patch', 0, 1, 2, 2, '1,500', '300', '2,40', 10, '1,250', '100_100_100_100', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (2, 'Plankton Bed', 0, 2, 2, 2, '1,1200', '600', '2,80', 12, '1,600', '100_110_100_100', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (3, 'Shrimp Farm', 0, 4, 3, 3, '1,2500', '1200', '2,150', 14, '1,1250', '100_120_100_110', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (4, 'Oyster Reef', 0, 6, 3, 3, '1,5000', '1800', '2,260', 16, '1,2500', '90_130_110_120', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (5, 'Sardine Pen', 0, 9, 4, 4, '1,9000', '2700', '2,420', 18, '1,4500', '90_140_110_130', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (6, 'Tuna Ranch', 0, 12, 4, 4, '1,15000', '3600', '2,650', 20, '1,7500', '80_150_120_140', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
