-- The catalogue rows common to both game-data variants.
.read ../common/data-creatures.sql
.read ../common/data-growth.sql
.read ../common/data-elements.sql
.read ../common/data-campaign.sql
.read ../common/data-quests.sql
.read ../common/data-farms.sql
.read ../common/data-vip.sql
