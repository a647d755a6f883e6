-- Quests, ordered by quest_level then quest_order. Types: 101 own a creature (each step is a
-- product id), 103 kill Brawl bots, 105 Sniper hits, 106 Brawl wins, 107 Sniper missions, 108
-- watch an ad. quest_description is the localization key; "%d" takes the step's target (the
-- creature's name for type 101). quest_reward: coins per step.
INSERT INTO quest_info (quest_id, quest_name, quest_description, quest_end_decription, quest_type, quest_step, quest_product, quest_level, quest_order, quest_reward, disable, c1, c2, c3, c4, c5, c6, c7, c8, c9) VALUES
  (1, 'Collector', 'Own the %d', 'Completed!', 101, '2826;2375;2358;2317;2348', '0', 1, 1, '100;200;300;500;800', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (2, 'Shark Hunter', 'Kill %d bots in Brawl', 'Completed!', 103, '5;15;30;60;100', '0', 1, 2, '50;100;150;250;400', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (3, 'Arena Champion', 'Win %d Brawl rounds', 'Completed!', 106, '1;3;5;10;20', '0', 1, 3, '60;120;200;300;500', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (4, 'Sharpshooter', 'Hit %d animals in Sniper', 'Completed!', 105, '5;20;50;100;200', '0', 1, 4, '50;100;150;250;400', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (5, 'Mission Master', 'Complete %d Sniper missions', 'Completed!', 107, '1;3;5;10;25', '0', 1, 5, '60;120;200;300;500', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (6, 'Free Coins', 'Watch an ad to get coins', 'Completed!', 108, '1', '0', 1, 6, '50', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (7, 'Apex Predator', 'Kill %d bots in Brawl', 'Completed!', 103, '150;250;400;600;1000', '0', 2, 1, '500;700;900;1200;1600', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (8, 'Eagle Eye', 'Hit %d animals in Sniper', 'Completed!', 105, '300;500;800;1200', '0', 2, 2, '500;700;900;1200', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (9, 'Deep Collector', 'Own the %d', 'Completed!', 101, '2809;2844;2862', '0', 2, 3, '1000;1500;2000', 0, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  (10, 'Treasure Hunter', 'Open %d chests', 'Completed!', 102, '1;3;5', '0', 3, 1, '100;200;300', 1, '0', '0', '0', '0', '0', '0', '0', '0', '0');
