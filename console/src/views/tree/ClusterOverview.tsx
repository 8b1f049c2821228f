// The servers of the cluster with their state, the user's sign-in and role, and resource counts.
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableContainer from '@mui/material/TableContainer';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import Box from '@mui/material/Box';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import HelpIcon from '@mui/icons-material/Help';
import { roleName } from '../../core/auth/roles';
import { credentialsSelector, signInProgressSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { messageKey } from '../../core/i18n/messageKey';
import { useAppSelector } from '../../core/store/hooks';
import { allStatusSelector, allStatusSystemsOrderedSelector } from '../../core/store/qv/qvSelectors';

const STATE_DISPLAY: Record<string, { key: string; icon: JSX.Element }> = {
  ALIVE: { key: messageKey('ServerStateALIVE'), icon: <CheckCircleIcon color="success" fontSize="small" /> },
  DEAD: { key: messageKey('ServerStateDEAD'), icon: <DisabledByDefaultIcon color="error" fontSize="small" /> },
  UNKNOWN: { key: messageKey('ServerStateUNKNOWN'), icon: <HelpIcon color="info" fontSize="small" /> },
};

export function ClusterOverview() {
  const servers = useAppSelector(allStatusSystemsOrderedSelector);
  const allStatus = useAppSelector(allStatusSelector);
  const progress = useAppSelector(signInProgressSelector);
  const credentials = useAppSelector(credentialsSelector);

  return (
    <TableContainer id="clusterOverview" sx={{ border: (theme) => theme.console.tableBorder, borderRadius: 1 }}>
      <Typography variant="subtitle1" sx={{ px: 2, pt: 1.5, fontWeight: 600 }}>
        <Message id="ClusterServers" />
      </Typography>
      <Table size="small" aria-labelledby="ClusterServers">
        <TableHead>
          <TableRow>
            <TableCell><Message id="Server" elementId="overviewServerColumn" /></TableCell>
            <TableCell><Message id="ServerState" /></TableCell>
            <TableCell><Message id="SignInStatus" elementId="overviewSignInColumn" /></TableCell>
            <TableCell><Message id="Permissions" /></TableCell>
            <TableCell align="right"><Message id="ResourceCount" /></TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {servers.length === 0 && (
            <TableRow>
              <TableCell colSpan={5}><Message id="NoServersKnown" /></TableCell>
            </TableRow>
          )}
          {servers.map((server) => {
            const display = STATE_DISPLAY[String(server.state)] ?? STATE_DISPLAY.UNKNOWN;
            const serverProgress = progress[server.name];
            const role = roleName(credentials[server.name]?.role);
            const resources = allStatus[server.name]?.resources.length;
            return (
              <TableRow key={server.name} className="overviewServerRow" data-server={server.name}>
                <TableCell>{server.name}</TableCell>
                <TableCell>
                  <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                    {display.icon}
                    <Message id={display.key} elementId={`serverState-${server.name}`} />
                  </Box>
                </TableCell>
                <TableCell>{serverProgress ? <Message id={serverProgress} elementId={`signIn-${server.name}`} /> : '-'}</TableCell>
                <TableCell>{role ? <Message id={role} elementId={`role-${server.name}`} /> : '-'}</TableCell>
                <TableCell align="right">{resources ?? '-'}</TableCell>
              </TableRow>
            );
          })}
        </TableBody>
      </Table>
    </TableContainer>
  );
}
