"""Reading the engine's tab-separated lists (the class list, the internal-call list): comment
and blank lines are skipped, the first other line must be the column line, and every row must
have exactly its columns. A fault is a ListError reading "LIST:LINE: why"."""


class ListError(Exception):
    pass


def read_rows(path, columns):
    """The data rows as (line number, fields) after the column line."""
    return read_rows_of_any(path, [columns])[1]


def read_rows_of_any(path, column_sets):
    """The column line, which must be one of the sets, and the data rows as (line number, fields);
    a fault names the first set."""
    columns = None
    rows = []
    seen_header = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if not seen_header:
                if fields not in column_sets:
                    raise ListError("%s:%d: expected the column line %r" % (path, number, "\t".join(column_sets[0])))
                columns = fields
                seen_header = True
                continue
            if len(fields) != len(columns):
                raise ListError("%s:%d: %d columns, expected %d separated by one tab" % (path, number, len(fields), len(columns)))
            rows.append((number, fields))
    if not seen_header:
        raise ListError("%s: no column line %r" % (path, "\t".join(column_sets[0])))
    return columns, rows
