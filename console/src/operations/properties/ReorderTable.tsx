// The reorder form: one row per server of the equivalency group with its priority field.
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { InfoMark } from '../../views/server/InfoMark';
import { rowErrors, typedPriority, type PriorityRow } from './reorderRows';

export interface ReorderTableProps {
  rows: PriorityRow[];
  onChange: (rows: PriorityRow[]) => void;
}

export function ReorderTable({ rows, onChange }: ReorderTableProps) {
  const msg = useMessageText();
  const errors = rowErrors(rows);
  const change = (index: number, text: string) =>
    onChange(rows.map((row, i) => (i === index ? { ...row, priority: typedPriority(text) } : row)));
  return (
    <>
      <Typography variant="subtitle1" sx={{ mb: 1 }}>
        <Message id="Equivalencies" elementId="reorderEquivalenciesTitle" />
        <InfoMark textKey="EquivalenciesInfo" />
      </Typography>
      <Table size="small" id="reorderTable">
        <TableHead>
          <TableRow>
            <TableCell><Message id="Server" elementId="reorderHeaderServer" /><InfoMark textKey="EquivServerInfo" /></TableCell>
            <TableCell><Message id="Priority" elementId="reorderHeaderPriority" /><InfoMark textKey="EquivPriorityInfo" /></TableCell>
            <TableCell><Message id="Tag" elementId="reorderHeaderTag" /><InfoMark textKey="EquivTagInfo" /></TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {rows.map((row, index) => {
            const error = errors[index];
            return (
              <TableRow key={row.server} className="reorderRow" data-server={row.server}>
                <TableCell>{row.server}</TableCell>
                <TableCell>
                  <TextField
                    id={`reorderPriority-${row.server}`}
                    size="small"
                    value={row.priority === 0 ? '' : String(row.priority)}
                    onChange={(event) => change(index, event.target.value)}
                    error={error !== undefined}
                    helperText={error ? <Message id={error} elementId={`reorderPriorityError-${row.server}`} /> : undefined}
                    slotProps={{ htmlInput: { inputMode: 'numeric', 'aria-label': `${msg('Priority')} ${row.server}` } }}
                  />
                </TableCell>
                <TableCell>{row.tag}</TableCell>
              </TableRow>
            );
          })}
        </TableBody>
      </Table>
    </>
  );
}
