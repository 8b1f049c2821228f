// Route "/server/signin-status": per known server, whether and as whom the user is signed in.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Button from '@mui/material/Button';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import InfoIcon from '@mui/icons-material/Info';
import { credentialsSelector, signInProgressSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { useDateText } from '../../core/i18n/useMessageText';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { setSignInModalOpen } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { allSystemsSelector } from '../../core/store/qv/qvSelectors';
import { rolesDiffer, signInRows, type SignedIn } from './signInRows';

function StatusIcon({ status }: { status: SignedIn }) {
  const sx = { verticalAlign: 'middle', mr: 0.5 };
  if (status === 'Authenticated') return <CheckCircleIcon color="success" fontSize="small" sx={sx} />;
  if (status === 'SigningIn') return <InfoIcon color="info" fontSize="small" sx={sx} />;
  return <DisabledByDefaultIcon color="error" fontSize="small" sx={sx} />;
}

export function SignInStatusPage() {
  const dispatch = useAppDispatch();
  const dateText = useDateText();
  const systems = useAppSelector(allSystemsSelector);
  const credentials = useAppSelector(credentialsSelector);
  const progress = useAppSelector(signInProgressSelector);
  const names = systems.map((system) => system.name);
  const rows = signInRows(names, credentials, progress, Date.now());

  return (
    <>
      <PageHeader titleKeys={['Server', 'SignInStatus']} />
      {rolesDiffer(names, credentials) && (
        <Alert id="permissionWarning" severity="warning" sx={{ mb: 2 }}>
          <AlertTitle><Message id="Warning" elementId="permissionWarningTitle" /></AlertTitle>
          <Message id="PermissionWarningMessage" />
        </Alert>
      )}
      <Table id="signInStatusTable" size="small">
        <TableHead>
          <TableRow>
            <TableCell><Message id="Server" elementId="signInStatusServer" /></TableCell>
            <TableCell><Message id="User" elementId="signInStatusUser" /></TableCell>
            <TableCell><Message id="Permissions" elementId="signInStatusPermissions" /></TableCell>
            <TableCell><Message id="Expiry" elementId="signInStatusExpiry" /></TableCell>
            <TableCell><Message id="Authentication" elementId="signInStatusAuthentication" /></TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.name} className="signInStatusRow" data-server={row.name} data-status={row.signedIn}>
              <TableCell>{row.name}</TableCell>
              <TableCell>{row.username}</TableCell>
              <TableCell>{row.permission && <Message id={row.permission} elementId={`permission-${row.name}`} />}</TableCell>
              <TableCell>{row.expiry !== undefined && dateText(row.expiry)}</TableCell>
              <TableCell className="signInStatus">
                <StatusIcon status={row.signedIn} />
                <Message id={row.signedIn} elementId={`signInStatus-${row.name}`} />
                {row.signedIn !== 'Authenticated' && row.signedIn !== 'SigningIn' && (
                  <Button
                    size="small"
                    variant="outlined"
                    className="signInButton"
                    sx={{ ml: 2 }}
                    onClick={() => dispatch(setSignInModalOpen({ server: row.name, open: true }))}
                  >
                    <Message id="Sign in" elementId={`signInButton-${row.name}`} />
                  </Button>
                )}
              </TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </>
  );
}
