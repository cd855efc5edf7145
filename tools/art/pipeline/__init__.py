"""Turns what the asset modules declare into files, through a cache keyed by content."""
