"""Flat art as SVG: outlines (shapes), ways to paint them (paint), and the pictures made of both."""
