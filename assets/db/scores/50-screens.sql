-- The one village screen; owned creatures and farms are created on screen 1.
INSERT INTO screens (screenid, name, decorid, last_fed, last_cleaned, last_tapped, last_loved) VALUES
  (1, 'Home Reef', 0, 0, 0, 0, 0);
