-- The catalogue of typical web-angle connections, shipped read-only beside the programs.
-- IW: one row per code, beam and steel grade that fit together; resistances in kN.
-- FARd_EC and FARd_DIN stay NULL until a calculation of that code exists.
CREATE TABLE IW (
  ID INTEGER PRIMARY KEY,
  Code TEXT NOT NULL,
  Beam TEXT NOT NULL,
  Material TEXT NOT NULL CHECK (Material IN ('S235', 'S355')),
  FARd_EC REAL,
  FARd_DIN REAL,
  FARd_PN90 REAL,
  Series INTEGER NOT NULL
);
-- Angles: the geometry of every code, columns kept at their positions 0-12.
-- hwi angle length; ax0/ax1 edge distance and column spacing on the beam-web leg;
-- az0/az1 end distance and row spacing; eu edge distance on the support leg (mm); AngleArm 1
-- puts the long leg of an unequal angle on the beam web.
CREATE TABLE Angles (
  ID INTEGER PRIMARY KEY,
  Code TEXT NOT NULL UNIQUE,
  hwi REAL NOT NULL,
  Rows INTEGER NOT NULL,
  BeamColumns INTEGER NOT NULL,
  Diameter INTEGER NOT NULL,
  BoltClass TEXT NOT NULL,
  ax0 REAL NOT NULL,
  ax1 REAL NOT NULL,
  az0 REAL NOT NULL,
  az1 REAL NOT NULL,
  eu REAL NOT NULL,
  AngleName TEXT NOT NULL,
  AngleArm INTEGER NOT NULL DEFAULT 0 CHECK (AngleArm IN (0, 1))
);
CREATE INDEX IWCode ON IW (Code);
