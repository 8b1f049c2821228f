// A kit's properties panel as a table: a heading, then one row per property with its label, its
// information tip and its value. A record of another kit shows as unexpected, written as JSON.
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import type { ArkId } from '../../operations/kitform/types';

export interface PropertyRow {
  name: string;
  labelKey: string;
  tipKey: string;
  tipValues?: Record<string, string | number>;
  value: string;
}

export function isRecordOf(record: Record<string, unknown> | undefined, arkId: ArkId): boolean {
  const id = record?.ark_id as Partial<ArkId> | undefined;
  return id?.arkApp === arkId.arkApp && id?.arkType === arkId.arkType;
}

export function UnexpectedProperties({ id, record }: { id: string; record: unknown }) {
  return (
    <Typography id={id} sx={{ wordBreak: 'break-all' }}>
      <Message id="UnexpectedProperties" elementId={`${id}Label`} />
      {` ${JSON.stringify(record)}`}
    </Typography>
  );
}

export function PropertyTable({ id, headingKey, rows }: { id: string; headingKey: string; rows: PropertyRow[] }) {
  const msg = useMessageText();
  return (
    <Box id={id}>
      <Typography variant="h6" sx={{ mb: 1 }}><Message id={headingKey} elementId={`${id}Heading`} /></Typography>
      <Table size="small">
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.name} className="kitPropertyRow" data-property={row.name}>
              <TableCell component="th" scope="row" sx={{ width: '40%', fontWeight: 'bold' }}>
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 0.5 }}>
                  <Message id={row.labelKey} elementId={`${id}-${row.name}Label`} />
                  <Tooltip title={msg(row.tipKey, row.tipValues)}>
                    <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(row.tipKey, row.tipValues)} />
                  </Tooltip>
                </Box>
              </TableCell>
              <TableCell id={`${id}-${row.name}`} sx={{ wordBreak: 'break-all' }}>{row.value}</TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </Box>
  );
}
