-- The player file's copies of the catalogue tables that by-key reads address carry the same rows
-- as the game-data files, so such a read finds what the catalogue holds.
.read ../common/data-elements.sql
.read ../common/data-campaign.sql
.read ../common/data-farms.sql
.read ../common/data-vip.sql
