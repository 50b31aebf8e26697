"""Keeps costly products under the hash of all that went into them."""
import hashlib

from pipeline.paths import CACHE


def entry(suffix, *inputs):
    """The file that holds, or will hold, the product of `inputs`."""
    CACHE.mkdir(parents=True, exist_ok=True)
    return CACHE / (hashlib.sha1(repr(inputs).encode()).hexdigest() + suffix)
