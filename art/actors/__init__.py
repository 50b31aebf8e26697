"""The people, machines and gloomfiends: a rig, the cast built on it, and the studio that films them."""
