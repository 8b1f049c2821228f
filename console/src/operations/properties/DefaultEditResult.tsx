// The base kit's result view: progress, failure, or success with the nodes' messages and the
// values after the change.
import { EditInProgress, EditFailed } from './EditResultParts';
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import type { EditPropertiesResultProps } from '../kitform/types';
import { resultMessages, valueRows } from './editResultLines';
import { editPropertiesSelector } from './editPropertiesSlice';

export default function DefaultEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const resourceType = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]?.resource);
  const values = { server, resource: tag };

  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  if (editPropertiesFormValue.actionStatus === 'FAILED') {
    return <EditFailed values={values} />;
  }
  const messages = result === '' ? [] : resultMessages(result, solo);
  return (
    <>
      <ErrorList />
      <Alert id="editPropertiesResultSuccess" severity="success" sx={{ mb: 2 }}>
        <AlertTitle><Message id="Success" elementId="editPropertiesSuccessTitle" /></AlertTitle>
        <Message id="EditPropertiesSuccessInfo" values={values} />
      </Alert>
      {result !== '' && (
        <Box id="editPropertiesResultMessages" sx={{ mb: 2 }}>
          <Typography variant="subtitle2">[message]</Typography>
          {messages.map((line, index) => <Typography key={index} className="resultMessage">{line}</Typography>)}
        </Box>
      )}
      <Typography variant="subtitle2"><Message id="ValuesAfterChange" /></Typography>
      <Table size="small" id="editPropertiesValues">
        <TableBody>
          {valueRows(inputValues, resourceType as string | undefined, solo).map((row) => (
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
