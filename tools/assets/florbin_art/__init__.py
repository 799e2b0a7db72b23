"""Florbin's art, font and sound generators (run by the build, see bake.py)."""
