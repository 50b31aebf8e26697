"""Sound as arrays of samples: synthesised (synth), played by sampled instruments (score), and levelled (master)."""
