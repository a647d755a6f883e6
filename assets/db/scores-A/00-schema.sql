-- Game-data file: the catalogue tables and the tables it shares with the player file.
.read ../common/schema-shared.sql
.read ../common/schema-catalogue.sql
