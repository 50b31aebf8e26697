"""Light, fire and smoke, painted from distance fields."""
