// The result view of a kit that shows its edit outcome its own way: progress, failure and
// success as the shared view has them, with the values the kit chooses to show (a password only
// as "********") and the nodes' messages as the kit writes them.
import { EditInProgress, EditFailed } from '../../../operations/properties/EditResultParts';
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../../core/store/hooks';
import { editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';

export interface ResultValueRow {
  property: string;
  labelKey: string;
  value: string;
}

export interface KitEditResultProps {
  server: string;
  tag: string;
  /** The values shown after a success, in order. */
  rows: ResultValueRow[];
  /** How a node's message line is shown (as it came by default). */
  messageLine?: (line: string) => string;
}

export function KitEditResult({ server, tag, rows, messageLine = (line) => line }: KitEditResultProps) {
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const values = { server, resource: tag, br: '\n' };

  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  if (editPropertiesFormValue.actionStatus === 'FAILED') {
    return <EditFailed values={values} />;
  }
  const messages = result.split('\n').slice(1).filter((line) => line !== '');
  return (
    <>
      <ErrorList />
      <Alert id="editPropertiesResultSuccess" severity="success" sx={{ mb: 2 }}>
        <AlertTitle><Message id="Success" elementId="editPropertiesSuccessTitle" /></AlertTitle>
        <Message id="EditPropertiesSuccessInfo" values={values} />
      </Alert>
      {messages.length > 0 && (
        <Box id="editPropertiesResultMessages" sx={{ mb: 2 }}>
          <Typography variant="subtitle2">[message]</Typography>
          {messages.map((line, index) => <Typography key={index} className="resultMessage">{messageLine(line)}</Typography>)}
        </Box>
      )}
      <Typography variant="subtitle2"><Message id="ValuesAfterChange" /></Typography>
      <Table size="small" id="editPropertiesValues">
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.property} className="propertyValueRow" data-property={row.property}>
              <TableCell component="th" scope="row" className="propertyLabel" sx={{ width: '40%' }}>
                <Message id={row.labelKey} elementId={`propertyLabel-${row.property}`} />
              </TableCell>
              <TableCell className="propertyValue">{row.value}</TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </>
  );
}
