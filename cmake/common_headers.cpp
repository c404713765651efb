// Nothing of its own: cg_common_headers exists to compile the common headers once for the rest.
