"""A result table: a list of rows of floats, with a NumPy view on request."""


class Table(list):
    """Rows of floats, row-major: ``table[r][c]`` is row r+1, column c+1."""

    @property
    def shape(self):
        return (len(self), len(self[0]) if self else 0)

    def as_numpy(self):
        """The table as a 2-D numpy.ndarray of float64 (needs NumPy)."""
        try:
            import numpy
        except ImportError as missing:
            raise ImportError("Table.as_numpy() needs NumPy, which is not installed") from missing
        return numpy.array(self, dtype=numpy.float64).reshape(self.shape)
